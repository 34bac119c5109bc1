#include <cstdlib>

#include "app/application.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/folder_lock.hpp"

int main() {
    using namespace ashvolo;
    Desktop desktop("Ashvolo", "ashvolo");
    const EngineOptions options = desktop.engineOptions();
    const FolderLock documents(options.documents);
    if (documents.isHeldElsewhere()) {
        desktop.showMessage(alreadyRunning);
        return EXIT_FAILURE;
    }
    Engine engine(desktop, options);
    const Application application(engine, {});
    return desktop.run(engine);
}
