/*
 * Derives a final class from Screens and adds nothing to it.
 */
#include "platform/screens/Screens.h"

class LinuxScreens final : public Screens {
};
