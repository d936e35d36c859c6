#pragma once

#include "framework/QuestV2/DialogPart.h"
#include "framework/display/TextExtend.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// The button of one option. Its art has a caption "txt" and a background "bg"; a click sends DialogEvent::CLICK.
class DialogBtn : public GraphicsDesignExtension {
public:
    /// Buttons stand in a row or a column; those of a column at its left or in its centre.
    enum Flow { HORIZONTAL, VERTICAL, CENTER, LEFT };

    explicit DialogBtn(const DialogOption& option);
    void addListeners();
    void destroy();
    void updateLoc(Point location) { setPosition(location); }

    static DialogOption create(std::string txt, Value optionID) { return {std::move(txt), std::move(optionID)}; }

    static void init(ClassRef art, bool autoResize = true, Flow flowH = LEFT, Flow flowV = HORIZONTAL);
    /// The background follows the caption.
    static void setAutoResize(bool on);
    static void setFlow(Flow flowH, Flow flowV);
    static void setFlowH(Flow flow) { setFlow(flow, flowV()); }
    static void setFlowV(Flow flow) { setFlow(flowH(), flow); }
    static void setHover(ClassRef pointerClass);
    static bool autoResize();
    static Flow flowH();
    static Flow flowV();

private:
    void click();
    void updateLang();
    void resize();

    DialogOption option_;
    std::optional<TextExtend> caption_;
    bool raw_ = false;
};

} // namespace vel
