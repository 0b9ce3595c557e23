// Scene and template files through the JSON reader and the scene builder. Templates the input
// names come from the real data folder (HEXPOP_FUZZ_DATA), so their fields are built too.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneBuilder.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSilent(true);
    engine::Resources::SetDataDir(HEXPOP_FUZZ_DATA);
    engine::Resources::LoadProjectSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(data, data + size, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const bool isTemplate = doc.is_object() && doc.contains("object");
    try {
        engine::BuiltTree tree = engine::SceneBuilder::Build(doc, "fuzz.json", isTemplate);
    } catch (const std::exception&) {
        // Refusing the file with a reason is the expected outcome for most inputs.
    }
    return 0;
}
