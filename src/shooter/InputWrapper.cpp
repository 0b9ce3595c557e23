#include "shooter/InputWrapper.h"

#include "platform/ui/EventSystem.h"
#include "shooter/Button.h"

bool InputWrapper::isCursorOverUI() {
    // The engine has one pointer: the default pointer, pointer -1 and touch 0 are all it.
    return engine::EventSystem::IsPointerOverUI() || Button::OverSwitch;
}
