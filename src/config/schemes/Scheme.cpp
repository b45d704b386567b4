/*
 * Reads and writes schemes as JSON and lets schemes of one reading hold the same section objects.
 * Both decode overloads end in one helper, and the plain one passes null pools to switch sharing
 * off. With a pool, a section's JSON is hashed and looked up first, and is decoded and remembered
 * only when no equal text is found.
 */
#include "config/schemes/Scheme.h"

#include "json/JsonWriter.h"

#include <unordered_map>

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

// Keyed by the hash of the JSON text. Different texts can have the same hash, hence the multimap
// and the stored JSON, which find() compares before it hands out a section.
template <class T>
struct SharedSections::Pool {
    struct Entry {
        JsonValue json;
        std::shared_ptr<T> section;
    };
    std::unordered_multimap<std::size_t, Entry> entries;

    std::shared_ptr<T> find(const JsonValue& json, std::size_t hash) const
    {
        const auto [first, last] = entries.equal_range(hash);
        for (auto entry = first; entry != last; ++entry) {
            if (sameText(entry->second.json, json))
                return entry->second.section;
        }
        return nullptr;
    }
};

SharedSections::SharedSections()
    : m_scrolling(std::make_unique<Pool<SchemeScrolling>>()), m_pointer(std::make_unique<Pool<SchemePointer>>()),
      m_buttons(std::make_unique<Pool<SchemeButtons>>())
{}

// Defined here because unique_ptr needs the complete Pool type to delete it, and the header only
// declares Pool.
SharedSections::~SharedSections() = default;

namespace {

template <class T, class Pool>
ImplicitOptional<T> decodeSection(KeyedDecoder& object, QAnyStringView key, Pool* pool)
{
    // Without a pool or a usable value there is nothing to look up, so plain decoding settles
    // absence and errors.
    if (!pool || object.failed() || !object.hasValue(key))
        return ImplicitOptional<T>(object.decodeIfPresent<T>(key));
    const JsonValue& json = object.value(key);
    const std::size_t hash = textHash(json);
    if (std::shared_ptr<T> section = pool->find(json, hash))
        return ImplicitOptional<T>::shared(std::move(section));
    std::optional<T> decoded = object.decodeIfPresent<T>(key);
    // A section that failed to decode is not remembered, so a repeat of it is decoded again and
    // reports its own error.
    if (!decoded)
        return {};
    auto section = std::make_shared<T>(std::move(*decoded));
    // Once the pool holds 1024 entries, a new section is still returned but not remembered; those
    // already stored go on being found.
    if (pool->entries.size() < SharedSections::kCapacity)
        pool->entries.emplace(hash, typename Pool::Entry{json, section});
    return ImplicitOptional<T>::shared(std::move(section));
}

template <class T>
void encodeSection(ObjectEncoder& object, QAnyStringView key, const ImplicitOptional<T>& section)
{
    object.encodeIfPresent(key, section.projectedValue());
}

// The order of the reads decides which error comes first when several parts are bad.
Scheme decodeScheme(Decoder& decoder, SharedSections::Pool<SchemeScrolling>* scrolling,
                    SharedSections::Pool<SchemePointer>* pointer, SharedSections::Pool<SchemeButtons>* buttons)
{
    KeyedDecoder object = decoder.keyed();
    Scheme scheme;
    if (std::optional<SingleValueOrArray<Scheme::If>> conditions =
            object.decodeIfPresent<SingleValueOrArray<Scheme::If>>("if"))
        scheme.if_ = std::move(*conditions);
    scheme.scrolling = decodeSection<SchemeScrolling>(object, "scrolling", scrolling);
    scheme.pointer = decodeSection<SchemePointer>(object, "pointer", pointer);
    scheme.buttons = decodeSection<SchemeButtons>(object, "buttons", buttons);
    return scheme;
}

}  // namespace

Scheme Scheme::decode(Decoder& decoder)
{
    return decodeScheme(decoder, nullptr, nullptr, nullptr);
}

Scheme Scheme::decode(Decoder& decoder, SharedSections& shared)
{
    return decodeScheme(decoder, shared.m_scrolling.get(), shared.m_pointer.get(), shared.m_buttons.get());
}

JsonValue Scheme::toJson() const
{
    ObjectEncoder object;
    // An empty list is present and must be written: without the key, a scheme that matches nothing
    // would read back as one that applies everywhere.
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
