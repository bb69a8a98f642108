#pragma once

#include "engine/panels/Label.h"

namespace engine::panels {

// A widget with a caption and a value. It tells of a change only when the value really changes.
template <class T>
class Field : public Element {
public:
    Delegate<const T&> changed;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        const T before = value_;
        SetValueWithoutNotify(std::move(value));
        if (value_ != before) changed(T(value_));
    }
    void SetValueWithoutNotify(T value) {
        value_ = Accept(std::move(value));
        ShowValue();
    }

    // An empty caption takes no room.
    const std::string& Text() const { return label_->Text(); }
    void SetText(std::string text) {
        label_->SetDisplayed(!text.empty());
        label_->SetText(std::move(text));
    }
    const std::shared_ptr<Label>& LabelElement() const { return label_; }

    void Dispose() override {
        Element::Dispose();
        changed.Clear();
    }

protected:
    Field(std::string_view classes, std::string text) : Element(classes), label_(AddPart<Label>("field-label")) {
        SetText(std::move(text));
    }

private:
    virtual T Accept(T value) const { return value; }
    virtual void ShowValue() = 0;

    T value_{};
    std::shared_ptr<Label> label_;
};

// A switch.
class Toggle : public Field<bool> {
public:
    explicit Toggle(std::string text = {}, bool value = false);

private:
    void ShowValue() override { SetClass("checked", Value()); }
    bool WantsClicks() const override { return true; }
    void OnClick(Vec2) override { SetValue(!Value()); }
};

// A line of text that is typed and erased at its end. Control-V pastes and Control-C copies.
class TextField : public Field<std::string> {
public:
    explicit TextField(std::string text = {}, std::string value = {});

private:
    void ShowValue() override { input_->SetText(Value()); }
    bool WantsClicks() const override { return true; }
    void OnKeys() override;

    std::shared_ptr<Label> input_;
};

// A number between two bounds, of which the low one may be the greater.
class Slider : public Field<float> {
public:
    explicit Slider(std::string text = {}, float low = 0, float high = 1);

    float Low() const { return low_; }
    float High() const { return high_; }
    // The value is brought within the new bounds.
    void SetRange(float low, float high);

protected:
    void ShowValue() override;

private:
    float Accept(float value) const override;
    bool WantsClicks() const override { return true; }
    void OnClick(Vec2 point) override;
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override { draggedTrack_.reset(); }
    void MoveTo(float x, const Rect& track);

    float low_, high_;
    ElementPtr input_, fill_;
    // A change may move the slider itself, which must not feed back into the drag.
    std::optional<Rect> draggedTrack_;
};

// One of several texts, picked from a list that pops up as the last child of the tree's root.
class DropdownField : public Field<std::string> {
public:
    explicit DropdownField(std::string text = {}, std::vector<std::string> choices = {}, int index = 0);

    std::vector<std::string> choices;
    // -1 when the value is not among the choices.
    int Index() const;

private:
    void ShowValue() override { current_->SetText(Value()); }
    bool WantsClicks() const override { return true; }
    void OnClick(Vec2) override;
    void PlaceList(Element& list);

    ElementPtr input_;
    std::shared_ptr<Label> current_;
};

// A header that shows and hides the children. Its value is whether it is open.
class Foldout : public Field<bool> {
public:
    explicit Foldout(std::string text = {}, bool open = false);

    const ElementPtr& Header() const { return header_; }

private:
    void ShowValue() override;

    ElementPtr header_;
    std::shared_ptr<Label> arrow_;
};

}  // namespace engine::panels
