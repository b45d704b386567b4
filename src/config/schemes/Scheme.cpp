#include "config/schemes/Scheme.h"

#include "json/JsonWriter.h"

Scheme::If Scheme::If::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    If condition;
    condition.device = object.decodeIfPresent<DeviceMatcher>("device");
    condition.app = object.decodeIfPresent<QString>("app");
    condition.parentApp = object.decodeIfPresent<QString>("parentApp");
    condition.groupApp = object.decodeIfPresent<QString>("groupApp");
    return condition;
}

JsonValue Scheme::If::toJson() const
{
    ObjectEncoder object;
    object.encodeIfPresent("device", device);
    object.encodeIfPresent("app", app);
    object.encodeIfPresent("parentApp", parentApp);
    object.encodeIfPresent("groupApp", groupApp);
    return object.take();
}

namespace {

template <class T>
ImplicitOptional<T> decodeSection(KeyedDecoder& object, QAnyStringView key)
{
    return ImplicitOptional<T>(object.decodeIfPresent<T>(key));
}

template <class T>
void encodeSection(ObjectEncoder& object, QAnyStringView key, const ImplicitOptional<T>& section)
{
    object.encodeIfPresent(key, section.projectedValue());
}

}  // namespace

Scheme Scheme::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    Scheme scheme;
    if (std::optional<SingleValueOrArray<If>> conditions =
            object.decodeIfPresent<SingleValueOrArray<If>>("if"))
        scheme.if_ = std::move(*conditions);
    scheme.scrolling = decodeSection<Scrolling>(object, "scrolling");
    scheme.pointer = decodeSection<Pointer>(object, "pointer");
    scheme.buttons = decodeSection<Buttons>(object, "buttons");
    return scheme;
}

JsonValue Scheme::toJson() const
{
    ObjectEncoder object;
    if (if_.wrappedValue)
        object.encode("if", if_);
    encodeSection(object, "scrolling", scrolling);
    encodeSection(object, "pointer", pointer);
    encodeSection(object, "buttons", buttons);
    return object.take();
}

QString Scheme::description() const
{
    // Encoding the model cannot fail here, so the "<Scheme>" fallback of other encoders is
    // never needed.
    return QString::fromUtf8(JsonWriter::write(toJson()));
}
