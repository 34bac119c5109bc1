#include <cstdlib>

#include "app/application.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/files.hpp"
#include "platform/folder_lock.hpp"

int main() {
    using namespace ashvolo;
    failWritesPastTheSizeLimit();
    Desktop desktop("Ashvolo", "ashvolo");
    EngineOptions options = desktop.engineOptions();
    const FolderLock documents(options.documents, madeFolders);
    if (!documents.mayPlay()) {
        desktop.showMessage(refusalOf(documents));
        return EXIT_FAILURE;
    }
    if (const auto notice = documents.describe(options.documents); !notice.empty())
        desktop.writeConsole(notice);
    // The game's files go through the folder that the lock holds, and through no other put in its place.
    options.documentsFolder = documents.folder();
    Engine engine(desktop, options);
    const Application application(engine, {});
    return desktop.run(engine);
}
