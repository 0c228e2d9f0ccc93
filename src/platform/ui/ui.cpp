// The window layer's translation unit for shared, header-declared helpers.
#include "platform/ui/dialogs.h"
