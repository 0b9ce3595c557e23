/*
 * Start and Raise both lead to a coroutine that waits, then finds its target and sends the
 * message.
 */
#include "ads/DelayedEvent.h"

#include "platform/core/TypeRegistry.h"

HEXPOP_COMPONENT(DelayedEventInspector);

void DelayedEventInspector::Start() {
    if (usedStartMethod) Raise();
}

void DelayedEventInspector::Raise() {
    // Each call starts its own wait, so two calls send two messages.
    StartCoroutine(Respond());
}

engine::Sequence DelayedEventInspector::Respond() {
    if (delayed > 0) co_await engine::WaitForSeconds(delayed);
    if (response.empty()) co_return;
    engine::GameObject* target =
        responseObject.empty() ? &gameObject() : engine::GameObject::Find(responseObject);
    if (target) target->SendMessage(response);
}
