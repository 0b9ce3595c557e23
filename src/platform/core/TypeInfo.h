#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/LoadContext.h"

namespace engine {

// What the engine knows of one component type: its name in data files, how to make one, its
// scene-settable fields and its named-message handlers.
struct TypeInfo {
    struct Field {
        std::string name;
        std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
        std::function<void(Component&, const Component&, const CloneContext&)> copy;
    };
    struct Message {
        std::string name;
        std::function<void(Component&, const MessageArg&)> call;
    };

    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<Field> fields;
    std::vector<Message> messages;
    // Whether the type has its own FixedUpdate, Update and LateUpdate: the frame loop passes
    // over components whose hooks would do nothing. True where it is not known.
    bool fixedUpdates = true, updates = true, lateUpdates = true;

    const Field* FindField(std::string_view n) const;
    const Message* FindMessage(std::string_view n) const;

    // The registered type, or a bare one (no fields, no messages) for unregistered classes.
    template <class T>
    static const TypeInfo* Of() {
        static const TypeInfo* info = Lookup(typeid(T), [] { return std::make_unique<T>(); });
        return info;
    }

private:
    static const TypeInfo* Lookup(std::type_index t, std::function<std::unique_ptr<Component>()> make);
};

}  // namespace engine
