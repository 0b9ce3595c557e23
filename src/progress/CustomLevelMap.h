#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"
#include "progress/CustomLevel.h"

// The simple level list: howManyLevels buttons made from `prefab`, locked and starred from the
// store before the first frame.
class CustomLevelMap : public engine::Component {
public:
    int howManyLevels = 55;
    engine::TemplateRef prefab;

    template <class B>
    static void Reflect(B& b) {
        b.Field("howManyLevels", &CustomLevelMap::howManyLevels)
            .Field("prefab", &CustomLevelMap::prefab)
            .Message("Make", &CustomLevelMap::Make)
            .Message("UnlockAll", &CustomLevelMap::UnlockAll);
    }

    void Start() override;
    void Make();
    void Validate();
    void UnlockAll();

private:
    std::vector<engine::Ref<CustomLevel>> Buttons() const;
};
