#pragma once
// The survey popup hears the rows' picks from the bus; the rows' mediator only gives each row the
// context's bus, without which a pick would reach nobody.

#include "core/commands/AbstractMediator.h"
#include "core/events/SurveyEvent.h"
#include "features/popups/views/SurveyPopup.h"

namespace caldmere {

class SurveyPopupMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        addContextListener(SurveyEvent::ANSWER_SELECTED, [this](const EventPtr& event) {
            if (view) view->answerSelected(std::dynamic_pointer_cast<SurveyEvent>(event));
        });
    }

private:
    InjectView<SurveyPopup> view;
};

class SurveyAnswerIRMediator : public AbstractMediator {};

}  // namespace caldmere
