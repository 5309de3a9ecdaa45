/*
 * Builds and selects the shader program that fits a material. The material's features become a few
 * #define lines, which serve both as the key of the cache and as the head of the shader source.
 * `use` looks the program up, builds it if it is new, makes it current and sets its uniforms, so
 * it has to come before the draw call.
 */
#include "platform/backend/gl_programs.h"

#include "platform/console.h"

namespace platform {
namespace {

// Turns frame pixels, with y pointing down, into clip space, with y pointing up. In a frame of 800
// by 600, (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 frameSize;
uniform mat3 toMask;
varying vec2 imageUv;
varying vec2 maskUv;
varying vec4 tint;
void main() {
    imageUv = uv;
    maskUv = (toMask * vec3(position, 1.0)).xy;
    tint = color;
    gl_Position = vec4((position / frameSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

// Colours are premultiplied throughout. Glyphs use only the texture's alpha, as white to be
// tinted. The hue turns the colour around the grey axis and is clamped to alpha, which a
// premultiplied channel must not exceed. A mask counts as zero outside its image: at 1.2 the
// distance from 0.5 is 0.7, over the 0.5 that `step` lets through.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D image;
uniform sampler2D mask;
uniform float hue;
varying vec2 imageUv;
varying vec2 maskUv;
varying vec4 tint;
void main() {
    vec4 color = vec4(1.0);
#ifdef IMAGE
    color = texture2D(image, imageUv);
#endif
#ifdef GLYPHS
    color = vec4(texture2D(image, imageUv).a);
#endif
#ifdef HUE
    const vec3 grey = vec3(0.57735);
    vec3 turned = color.rgb * cos(hue) + cross(grey, color.rgb) * sin(hue) + grey * dot(grey, color.rgb) * (1.0 - cos(hue));
    color.rgb = clamp(turned, 0.0, color.a);
#endif
#ifdef MASK
    vec2 inside = step(abs(maskUv - 0.5), vec2(0.5));
    color *= texture2D(mask, maskUv).r * inside.x * inside.y;
#endif
    gl_FragColor = color * tint;
})";

GLuint build(const std::string& features) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, text] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        const std::array<const char*, 2> parts{features.c_str(), text};
        glShaderSource(shader, parts.size(), parts.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on for as long as it is attached to the program.
        glDeleteShader(shader);
    }
    // Takes effect at the link, so it has to come before. Every program then shares the same
    // attribute numbers, and the renderer need not look them up.
    glBindAttribLocation(program, GlPrograms::positionAttribute, "position");
    glBindAttribLocation(program, GlPrograms::uvAttribute, "uv");
    glBindAttribLocation(program, GlPrograms::colorAttribute, "color");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A shader that failed to compile is caught here too, since its program cannot link.
    require(isLinked == GL_TRUE, "A shader does not build");
    return program;
}

// The order is fixed, so equal features give equal keys. With neither image nor glyphs, the shader
// starts from white and the tint alone gives the colour.
std::string featuresOf(const DrawList::Material& material) {
    std::string features;
    if (material.source == DrawList::Source::image) features += "#define IMAGE\n";
    if (material.source == DrawList::Source::glyphs) features += "#define GLYPHS\n";
    if (material.hueRotation != 0) features += "#define HUE\n";
    if (material.mask) features += "#define MASK\n";
    return features;
}

}

void GlPrograms::use(const DrawList::Material& material, int width, int height) {
    const auto [found, isNew] = _programs.try_emplace(featuresOf(material));
    if (isNew) found->second = build(found->first);
    const auto uniform = [program = found->second](const char* name) { return glGetUniformLocation(program, name); };

    glUseProgram(found->second);
    glUniform2f(uniform("frameSize"), static_cast<float>(width), static_cast<float>(height));
    if (material.hueRotation != 0) glUniform1f(uniform("hue"), static_cast<float>(radians(material.hueRotation)));
    // The image sampler is left at its initial 0, which is `imageUnit`. Only the mask needs a unit
    // set.
    if (!material.mask) return;
    const Transform& map = material.toMask;
    std::array<float, 9> columns{};
    // Column by column, as GL ES 2 cannot transpose: x becomes a * x + c * y + tx.
    std::ranges::copy(std::array{map.a, map.b, 0.0, map.c, map.d, 0.0, map.tx, map.ty, 1.0}, columns.begin());
    glUniformMatrix3fv(uniform("toMask"), 1, GL_FALSE, columns.data());
    glUniform1i(uniform("mask"), maskUnit);
}

}
