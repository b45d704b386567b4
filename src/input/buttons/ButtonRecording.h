#pragma once

// Whether a mapping editor is recording a button. While it is, the button actions leave every
// event alone, so the recorder sees the plain button. The settings window's state implements it.
// Read where the chain runs (the input thread): implementations answer from any thread.
class ButtonRecording {
public:
    virtual ~ButtonRecording() = default;
    virtual bool recording() const = 0;
};
