/*
 * Returns the configuration component THIS points to, or instantiates the resource template and
 * returns the component found on the new object. Callers must handle nullptr, which comes back
 * when the template cannot be loaded.
 */
#include "progress/LevelEditorBase.h"

#include "platform/core/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/resources/Resources.h"

HEXPOP_COMPONENT(LevelEditorBase);

LevelEditorBase* LevelEditorBase::Get() {
    if (LevelEditorBase* c = THIS.Get()) return c;
    engine::GameObject* t = engine::Resources::LoadTemplate(kTemplate);
    if (!t) {
        engine::Log::Warning("no configuration template \"{}\"", kTemplate);
        return nullptr;
    }
    engine::GameObject* o = engine::Instantiate(t);
    o->name = kTemplate;
    return o->GetComponent<LevelEditorBase>();
}
