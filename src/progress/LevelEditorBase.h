#pragma once
#include <string>

#include "platform/core/GameObject.h"

// The game's configuration object, made from the resource template "LevelEditorBase": the
// settings of a build that the scenes share. So far the store page the rate request opens and
// the payment service the gems window sells through ("" when the build has none, as on the
// desktop).
class LevelEditorBase : public engine::Component {
public:
    static inline engine::Ref<LevelEditorBase> THIS;
    static constexpr const char* kTemplate = "LevelEditorBase";
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    // The application's store identifier.
    std::string storeIdentifier;
    std::string paymentService;

    void Awake() override { THIS = this; }

    // The configuration of this scene, made from its template when the scene has none yet.
    static LevelEditorBase* Get();
    std::string StorePage() const { return kStorePagePrefix + storeIdentifier; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("storeIdentifier", &LevelEditorBase::storeIdentifier)
            .Field("paymentService", &LevelEditorBase::paymentService);
    }
};
