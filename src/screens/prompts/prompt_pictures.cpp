/*
 * Turns a picture answer into a sprite after three checks in turn: its own error, a content type
 * containing "image", and bytes that decode. On success, error keeps whatever it held before.
 */
#include "screens/prompts/prompt_pictures.h"

#include "engine/render/texture.h"
#include "platform/picture_downloader.h"

Sprite PromptPictures::FromAnswer(const PictureAnswer& answer, std::string& error) {
    if (!answer.error.empty()) {
        error = answer.error;
        return {};
    }
    if (answer.contentType.find("image") == std::string::npos) {
        error = "The answer is no picture: " + answer.contentType;
        return {};
    }
    const std::string_view encoded(reinterpret_cast<const char*>(answer.bytes.data()), answer.bytes.size());
    Sprite picture = Sprite::FromTexture(Texture::Decode(encoded));
    if (!picture) error = "The picture could not be read";
    return picture;
}
