// The one file that depends on the store option, so that changing it rebuilds next to nothing.
#include "app/application.hpp"

namespace ashvolo {

std::string configuredStore() {
    return ASHVOLO_STORE;
}

}  // namespace ashvolo
