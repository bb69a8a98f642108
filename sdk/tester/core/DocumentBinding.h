/*
 * Declares what joins a shown document to TesterGUIService: the constructor takes both, and the
 * private methods each cover one area of the layout.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/panels/Document.h"
#include "sdk/tester/toolkit/ElementFactory.h"

namespace Velmora::TesterGUI {

class TesterGUIService;

// Fills a document that has just been shown, and owns the factories of its panels. What the layout lacks is skipped.
class DocumentBinding {
public:
    static constexpr const char* LayoutScaleKey = "TESTERGUI_LAYOUT";
    static constexpr const char* DPIKey = "TESTERGUI_DPI";
    static constexpr float DefaultLayout = 34;
    static constexpr float DefaultDPI = 160;
    // Each range encloses its default, 34 within 20 to 80 and 160 within 30 to 300. Keep it so
    // when changing either.
    static constexpr engine::Vec2 LayoutScaleRange{20, 80};
    static constexpr engine::Vec2 DPIScaleRange{30, 300};

    DocumentBinding(panels::Document& document, TesterGUIService& service);

private:
    void BindHeader();
    void BindSplitSlider();
    void BindScaleSlider(panels::Document& document);
    void BindSavedSlider(const char* name, const char* key, float defaultValue, engine::Vec2 range,
                         FloatCallback apply);
    void BindConsole();
    void BindPanels();
    void BindPanel(const std::shared_ptr<ITesterGUIFoldout>& panel, bool wasOpenLast);
    void BindEventSystemWarning();

    // A plain reference, so the service must outlive the binding. It does, as it holds the binding
    // in a unique_ptr.
    TesterGUIService& service_;
    panels::ElementPtr root_, toolbar_, output_;
    std::vector<std::unique_ptr<FoldoutFactory>> factories_;
};

}  // namespace Velmora::TesterGUI
