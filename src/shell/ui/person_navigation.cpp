// Apart from the window code: the list logic's header and the window
// system's both name their scroll requests ScrollRequest.
#include "shell/ui/person_navigation.h"

#include "views/person_list.h"

namespace tav {
namespace {
PersonNavigation navigation;
}

PersonNavigation& personNavigation() { return navigation; }

void forgetPersonNavigation() { navigation = PersonNavigation{}; }

}  // namespace tav
