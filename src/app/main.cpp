#include "app/application.hpp"
#include "platform/desktop/desktop.hpp"

int main() {
    using namespace ashvolo;
    Desktop desktop("Ashvolo", "ashvolo");
    Engine engine(desktop, desktop.engineOptions());
    const Application application(engine, {});
    return desktop.run(engine);
}
