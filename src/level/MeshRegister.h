#pragma once
#include <string>
#include <vector>

#include "level/ObjectNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRef.h"

// The pool of the 781 board slots. Lives for the whole process on "------Mesh------"; every game
// scene takes all slots at start-up and gives them back with Reset before it is left.
class MeshRegister : public engine::Component {
public:
    static inline engine::Ref<MeshRegister> instance;

    std::vector<engine::Ref<engine::GameObject>> squares;
    engine::TemplateRef box;
    int countMesh = 0;

    // Creates the pool (once per process) and fills it from the template.
    static MeshRegister* Create(const engine::TemplateRef& slotTemplate);
    engine::GameObject* GetMesh();
    std::string GetName() const { return ObjectName::SlotPrefix + std::to_string(countMesh); }
    void Reset();

private:
    void Fill();
};
