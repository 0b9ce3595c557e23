// The demo scene as a player meets it: pressing its button through Input changes its text.
#include <gtest/gtest.h>

#include "app/DemoButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rendertest {
namespace {

using engine::GameObject;

struct DemoSceneTest : RenderTest {};

TEST_F(DemoSceneTest, PressingTheButtonChangesTheText) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("demo")) << engine::SceneManager::LastError();
    Frame(120);  // the opening burst dies down
    engine::Text* status = GameObject::Find("Canvas/Status")->GetComponent<engine::Text>();
    auto* sparks = GameObject::Find("Burst/Sparks")->GetComponent<engine::ParticleSystem>();
    std::string before = status->text;
    EXPECT_FALSE(sparks->isPlaying());

    engine::Rect r =
        GameObject::Find("Canvas/Pop Button")->GetComponent<engine::RectTransform>()->GetScreenRect();
    float x = r.x + r.width / 2, y = r.y + r.height / 2;
    engine::Input::QueuePointerDown(x, y);
    Frame();
    EXPECT_EQ(status->text, before);  // not until the release
    engine::Input::QueuePointerUp(x, y);
    Frame();
    EXPECT_EQ(status->text, "Popped once!");
    EXPECT_TRUE(sparks->isPlaying());

    engine::Input::QueuePointerDown(x, y);
    engine::Input::QueuePointerUp(x, y);
    Frame();
    EXPECT_EQ(status->text, "Popped 2 times!");

    engine::Input::QueuePointerDown(x, y + r.height);  // just above the button: no click
    engine::Input::QueuePointerUp(x, y + r.height);
    Frame();
    EXPECT_EQ(status->text, "Popped 2 times!");
}

}  // namespace
}  // namespace rendertest
