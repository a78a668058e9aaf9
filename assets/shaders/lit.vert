#version 330 core
// Instanced surface: one record of model matrix, colour, emission and effect values per instance.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aParams;

uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uTime;
uniform int uKind;
uniform float uOutlineWidth;

out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmission;
out vec4 vParams;
out vec4 vLightSpace;

const int kWater = 6, kOutline = 7;

void main() {
    vec3 p = aPosition;
    vec4 world = aModel * vec4(p, 1.0);
    if (uKind == kWater)
        world.y += 0.05 * sin(world.x * 1.3 + uTime * 1.7) * cos(world.z * 1.1 + uTime * 1.3);
    // Models are rotation times scale: dividing by the squared axis lengths keeps normals
    // upright on squashed or stretched shapes without an inverse per vertex.
    vec3 axes = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                     dot(aModel[2].xyz, aModel[2].xyz));
    vNormal = normalize(mat3(aModel) * (aNormal / max(axes, vec3(1e-8))));
    if (uKind == kOutline) world.xyz += vNormal * uOutlineWidth;  // the hull, a rim wider
    vWorld = world.xyz;
    vLocal = aPosition;
    vUv = aUv;
    vColor = aColor;
    vEmission = aEmission;
    vParams = aParams;
    vLightSpace = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
