#pragma once

#include "config/coding/Coding.h"
#include "config/coding/ImplicitOptional.h"
#include "config/coding/SingleValueOrArray.h"
#include "config/schemes/DeviceMatcher.h"
#include "config/schemes/SchemeButtons.h"
#include "config/schemes/SchemePointer.h"
#include "config/schemes/SchemeScrolling.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ConnectedDevices;
class PointerDevice;

// What a scheme is tested against: the device that sends the event (none when unknown) and
// the application identifiers of the process the event is addressed to, of its parent and of
// its process-group leader. An absent identifier is one that could not be found.
struct SchemeContext {
    const PointerDevice* device = nullptr;
    std::optional<QString> app;
    std::optional<QString> parentApp;
    std::optional<QString> groupApp;
};

struct Scheme;

// Lets the schemes of one reading share their sections: a section whose JSON text is the same
// as that of an earlier scheme's section is that section, held by both, not a second copy (a
// holder that edits it gets its own copy first, see ImplicitOptional). Users repeat the same
// settings for many applications and devices, so a large configuration holds far fewer
// distinct sections than schemes. At most `kCapacity` distinct sections of each kind are
// remembered, so that a file without repeats costs little.
class SharedSections {
public:
    static constexpr std::size_t kCapacity = 1024;

    SharedSections();
    ~SharedSections();
    SharedSections(const SharedSections&) = delete;
    SharedSections& operator=(const SharedSections&) = delete;

    // The remembered sections of one kind.
    template <class T>
    struct Pool;

private:
    friend struct Scheme;
    std::unique_ptr<Pool<SchemeScrolling>> m_scrolling;
    std::unique_ptr<Pool<SchemePointer>> m_pointer;
    std::unique_ptr<Pool<SchemeButtons>> m_buttons;
};

// One rule of the configuration: under which conditions ("if") which scrolling, pointer and
// buttons settings apply.
//
// Contract:
// - An absent `if_` places no condition (the scheme applies everywhere); an empty list of
//   conditions is not absent and matches nothing.
// - Each section is present or absent; reading one through the holder (`*scheme.scrolling`,
//   `scheme.pointer->speed`) gives the empty section when absent, so readers never test for
//   absence. Presence matters to merging and writing.
// - Equality over the four fields; an absent section differs from a present empty one.
// - JSON: the optional keys "if" (one condition object or an array of them), "scrolling",
//   "pointer", "buttons", written in this order; null reads as absent; absent fields write
//   no key; other keys are ignored; the first error of a section is the scheme's error. One
//   condition is written as the bare object, any other list (the empty one too) as an array.
struct Scheme {
    // One condition: every field present must hold; absent fields impose nothing.
    // JSON: the optional keys "device" (a device matcher), "app", "parentApp", "groupApp"
    // (application identifiers), in this order; null reads as absent; other keys ignored.
    struct If {
        std::optional<DeviceMatcher> device;
        // The application of the process the event is addressed to.
        std::optional<QString> app;
        // The application of that process's parent.
        std::optional<QString> parentApp;
        // The application of that process's process-group leader.
        std::optional<QString> groupApp;

        bool namesApplication() const { return app || parentApp || groupApp; }

        // Whether every present field holds for the context. A device field needs a context
        // device that the matcher accepts; an application field needs the context identifier,
        // equal to the condition's exactly (case matters; canonically equivalent Unicode
        // forms are equal).
        bool holds(const SchemeContext& context) const;
        // 8 for app, 4 for parentApp, 2 for groupApp, 1 for device, added together; counts the
        // presence of a field, not how much of the matcher is filled in.
        int weight() const;

        static If decode(Decoder& decoder);
        JsonValue toJson() const;

        friend bool operator==(const If&, const If&) = default;
    };

    using Scrolling = SchemeScrolling;
    using Pointer = SchemePointer;
    using Buttons = SchemeButtons;

    SingleValueOrArray<If> if_;
    ImplicitOptional<Scrolling> scrolling;
    ImplicitOptional<Pointer> pointer;
    ImplicitOptional<Buttons> buttons;

    // The conditions, or none when the scheme has no "if" at all.
    const std::optional<QList<If>>& conditions() const { return if_.wrappedValue; }

    // The scheme applies: no "if", or at least one of its conditions holds.
    bool matches(const SchemeContext& context) const;

    // 0 when there is no "if" or none of its conditions holds; otherwise the largest weight
    // among the conditions that hold (0 to 15).
    int specificity(const SchemeContext& context) const;

    // Takes in a later (more specific, or later in the file) scheme. `if_` stays as it is;
    // a section absent in `other` leaves this one untouched; a present one is folded over
    // this scheme's (the empty section when absent) by the section's own merge: scrolling
    // field by field, pointer fields replaced (and kept in range), button mappings appended,
    // click debouncing replaced whole.
    void merge(const Scheme& other);

    // The first connected device, in the device list's order, that a condition without any
    // application field accepts (a condition without "device" accepts any device); the first
    // device at all when the scheme has no "if"; none when nothing qualifies.
    std::shared_ptr<const PointerDevice> firstMatchingDevice(const ConnectedDevices& devices) const;
    // The same over the registered connected devices (ConnectedDevices::shared()).
    std::shared_ptr<const PointerDevice> firstMatchingDevice() const;

    static Scheme decode(Decoder& decoder);
    // The same, sharing the sections that earlier schemes of the same reading have.
    static Scheme decode(Decoder& decoder, SharedSections& shared);
    JsonValue toJson() const;

    // The scheme's compact JSON, for log lines.
    QString description() const;

    friend bool operator==(const Scheme&, const Scheme&) = default;
};
