/*
 * Enters the UI component classes, and the camera, into the type registry it is given, each under
 * a string equal to its class name. It keeps no state of its own, so what is registered depends
 * only on the list below. Shared bases such as Graphic and Selectable are not entered themselves,
 * only classes built on them. A new widget needs both its header and a line here.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VariableJoystick.h"

namespace arena {

void RegisterUiTypes(TypeRegistry& r) {
    r.Register<VariableJoystick>("VariableJoystick");
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<Text>("Text");
    r.Register<Image>("Image");
    r.Register<Outline>("Outline");
    r.Register<Button>("Button");
    r.Register<Slider>("Slider");
    r.Register<Scrollbar>("Scrollbar");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<InputField>("InputField");
    r.Register<EventTrigger>("EventTrigger");
    r.Register<EventSystem>("EventSystem");
    // The camera is render data, but it is registered here to keep the render registration
    // of the media types separate.
    r.Register<Camera>("Camera");
}

}  // namespace arena
