/*
 * Puts a page's loaded texture, or a sprite cut from it, into a component's field that is known
 * only by name, and empties it again later. Both directions find the field through FindField and
 * then act on its registered type. List fields go through LoadListOfImages, which uses the same
 * position flags for setting and clearing. The Material of a receiver is not handled here.
 */
#include "framework/resources-loader/ReflectionLoader.h"

#include "engine/anim/FieldRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

namespace orvanta {

namespace {

const engine::ResourceFieldAccessor* FindField(const ObjectToAttach& target,
                                               const engine::FieldRegistry& fields,
                                               engine::Log& log) {
    engine::Component* component = target.Component.Get();
    // A receiver whose component is gone is passed over without a log line.
    if (!component) return nullptr;
    const std::string_view type = fields.TypeNameOf(*component);
    const engine::ResourceFieldAccessor* field =
        type.empty() ? nullptr : fields.FindResource(type, target.FieldName);
    if (field) return field;
    const std::string typeName = type.empty() ? std::string("an unregistered component")
                                              : std::string(type);
    // Two cases are told apart for the log: the field exists but is no resource field, or there is
    // no such field on the type. Either way the caller gets null and changes nothing.
    if (!type.empty() && fields.Find(type, target.FieldName))
        log.Error(typeName + "." + target.FieldName + " holds no texture or sprite; left unchanged",
                  component->GetName());
    else
        log.Error(typeName + " has no field " + target.FieldName + "; left unchanged",
                  component->GetName());
    return nullptr;
}

std::shared_ptr<engine::Sprite> SpriteNamed(const AssetToLoad& entry, const std::string& name,
                                            ResourcesLoaderBase* loader) {
    // Null covers a missing loader, a texture that is not loaded and a name that no sprite has.
    // The callers store that null, so the field ends up empty rather than keeping an old sprite.
    if (!loader || !entry.LoadedTexture) return nullptr;
    for (const auto& sprite : loader->ExtractSprites(entry.Path, entry.LoadedTexture))
        if (sprite && sprite->GetName() == name) return sprite;
    return nullptr;
}

} // namespace

template <class T>
void ReflectionLoader::LoadListOfImages(std::vector<T>& list, const ObjectToAttach& objectToAttach,
                                        const T& image) {
    const std::vector<bool>& flags = objectToAttach.PositionsInCollection;
    // A list shorter than the flags is replaced by one of empty entries, and its former contents
    // are not carried over. A list that is long enough keeps its size and its unflagged entries:
    // flags true, false, true change only positions 0 and 2.
    if (list.size() < flags.size()) list = std::vector<T>(flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) list[i] = image;
}

void ReflectionLoader::SetImageWithReflection(const ObjectToAttach& objectToAttach,
                                              const AssetToLoad& currentImageObject,
                                              const engine::FieldRegistry& fields,
                                              ResourcesLoaderBase* loader, engine::Log& log) {
    const engine::ResourceFieldAccessor* field = FindField(objectToAttach, fields, log);
    if (!field) return;
    // The reference is valid because FindField returns a field only for a live component.
    engine::Component& component = *objectToAttach.Component.Get();
    switch (field->type) {
    case engine::ResourceFieldType::Texture:
        *field->texture(component) = currentImageObject.LoadedTexture;
        break;
    case engine::ResourceFieldType::TextureList:
        LoadListOfImages(*field->textures(component), objectToAttach,
                         currentImageObject.LoadedTexture);
        break;
    case engine::ResourceFieldType::Sprite:
        *field->sprite(component) =
            SpriteNamed(currentImageObject, objectToAttach.SpriteName, loader);
        break;
    case engine::ResourceFieldType::SpriteList:
        // The sprite is looked up once, and all flagged positions share it.
        LoadListOfImages(*field->sprites(component), objectToAttach,
                         SpriteNamed(currentImageObject, objectToAttach.SpriteName, loader));
        break;
    }
}

void ReflectionLoader::ResetImageWithReflection(const ObjectToAttach& objectToAttach,
                                                const engine::FieldRegistry& fields,
                                                engine::Log& log) {
    const engine::ResourceFieldAccessor* field = FindField(objectToAttach, fields, log);
    if (!field) return;
    engine::Component& component = *objectToAttach.Component.Get();
    switch (field->type) {
    case engine::ResourceFieldType::Texture:
        field->texture(component)->reset();
        break;
    case engine::ResourceFieldType::TextureList:
        // An empty image through the same flags clears just the positions this receiver fills, so
        // entries set by other receivers of the list stay.
        LoadListOfImages(*field->textures(component), objectToAttach,
                         std::shared_ptr<engine::Texture>());
        break;
    case engine::ResourceFieldType::Sprite:
        // Only this field's share is dropped, and the sprite lives on while others hold it.
        field->sprite(component)->reset();
        break;
    case engine::ResourceFieldType::SpriteList:
        LoadListOfImages(*field->sprites(component), objectToAttach,
                         std::shared_ptr<engine::Sprite>());
        break;
    }
}

} // namespace orvanta
