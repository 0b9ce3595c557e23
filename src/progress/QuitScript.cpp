/*
 * Gives the button on the same object a click handler that quits the application; without a button
 * nothing is hooked up.
 */
#include "progress/QuitScript.h"

#include "platform/core/TypeRegistry.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"

HEXPOP_COMPONENT(QuitScript);

void QuitScript::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.Add([] { engine::Application::Quit(); }, this);
}
