#include "shooter/LaunchBox.h"

#include <string_view>

#include "level/Grid.h"
#include "play/mainscript.h"

engine::GameObject* LaunchBox::Box(const char* name) {
    if (mainscript* m = mainscript::Instance.Get()) {
        std::string_view n = name;
        engine::GameObject* o = n == kCatapult ? m->boxCatapult.Get()
                                : n == kSecond ? m->boxSecond.Get()
                                               : nullptr;
        if (o) return o;
    }
    return engine::GameObject::Find(name);
}

engine::GameObject* LaunchBox::Held(const char* name) {
    engine::GameObject* box = Box(name);
    Grid* g = box ? box->GetComponent<Grid>() : nullptr;
    return g ? g->busy.Get() : nullptr;
}
