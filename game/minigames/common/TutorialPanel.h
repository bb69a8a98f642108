#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "game/state/Forward.h"

namespace Pendrel {

// Shows the text of one step of a tutorial at a time.
class TutorialPanel final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutorialPanel>& type) {
        type.Field("_steps_Lables", &TutorialPanel::_steps_Lables);
    }

    void ShowStep(int index) {
        GetNode()->SetActive(true);
        for (int i = 0; i < _steps_Lables.Count(); ++i) _steps_Lables[i]->SetActive(i == index);
    }

    void Hide() { GetNode()->SetActive(false); }

private:
    game::NodeList _steps_Lables;
};

}  // namespace Pendrel
