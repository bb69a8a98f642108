#pragma once

#include <memory>
#include <string>

#include "engine/panels/Fields.h"

// The ready-made composite elements that a panel gets from its factory.
namespace Velmora::TesterGUI {

namespace panels = engine::panels;

class IGetVisualElement {
public:
    virtual ~IGetVisualElement() = default;

    // What to place in a layout.
    virtual panels::ElementPtr GetVisualElement() = 0;
};

// A caption in a box that is lit while the value is true.
class IBoolStatusDisplay : public IGetVisualElement {
public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
};

class IProgressBar : public IGetVisualElement {
public:
    // An empty caption takes no room.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    // From 0 to 1, or the same from 0 to 100.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float value) = 0;
    virtual int Percent() const = 0;
    virtual void SetPercent(int percent) = 0;

    // The fill hangs from the right, and shows what remains.
    virtual bool RightToLeft() const = 0;
    virtual void SetRightToLeft(bool rightToLeft) = 0;
    // Yellow in place of green.
    virtual bool IsWarning() const = 0;
    virtual void SetIsWarning(bool isWarning) = 0;
    // An inactive bar is dimmed.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
};

// A foldout of the latest few messages.
class ILogFoldout : public IGetVisualElement {
public:
    virtual void Log(const std::string& message) = 0;
    // These put an arrow before the message.
    virtual void LogIncoming(const std::string& message) = 0;
    virtual void LogSent(const std::string& message) = 0;
    virtual void Clear() = 0;

    virtual bool LogTimes() const = 0;
    virtual void SetLogTimes(bool logTimes) = 0;
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int capacity) = 0;

    virtual std::shared_ptr<panels::Foldout> Foldout() const = 0;
};

}  // namespace Velmora::TesterGUI
