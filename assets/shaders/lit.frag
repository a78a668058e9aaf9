#version 330 core
// Every surface shade of the game in one program, chosen by uKind: toon-lit with a shadow map,
// unlit, transparent (the blink), dissolve ("_Level" burns the surface away along a noise),
// glow (the afterimage, "_Intensity"), shield (a band sweeping up at "_ScanningOffsetY") and
// water (moving ripples with a fresnel sheen). Any surface goes white with "_Flash" (a hit).
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmission;
in vec4 vParams;
in vec4 vLightSpace;

uniform int uKind;
uniform vec3 uLightDir;     // towards the light
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;     // light from above on surfaces that the sun misses
uniform vec3 uGroundAmbient;  // light bounced up from the ground
uniform vec3 uCameraPos;
uniform float uTime;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
// Short-lived point lights (an explosion's flash), colour already times intensity.
const int kMaxPointLights = 8;
uniform int uPointCount;
uniform vec3 uPointPos[kMaxPointLights];
uniform vec3 uPointColor[kMaxPointLights];
uniform float uPointRange[kMaxPointLights];

out vec4 fragColor;

const int kToon = 0, kUnlit = 1, kTransparent = 2, kDissolve = 3, kGlow = 4, kShield = 5,
          kWater = 6, kOutline = 7;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x), f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

float Hash2(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}

float Noise2(vec2 x) {
    vec2 i = floor(x), f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash2(i), Hash2(i + vec2(1, 0)), f.x),
               mix(Hash2(i + vec2(0, 1)), Hash2(i + vec2(1, 1)), f.x), f.y);
}

// Three octaves, each turned against the last so the lattice of the noise never lines up.
float Fbm(vec2 p) {
    const mat2 turn = mat2(1.6, 1.2, -1.2, 1.6);
    float sum = 0.0, weight = 0.5;
    for (int i = 0; i < 3; ++i) {
        sum += weight * Noise2(p);
        p = turn * p;
        weight *= 0.5;
    }
    return sum / 0.875;
}

float Shadow(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.z > 1.0 || p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0) return 1.0;
    float bias = max(0.0025 * (1.0 - dot(n, uLightDir)), 0.0008);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    // Four filtered comparisons a texel apart: a sixteen-texel soft edge.
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = (vec2(i & 1, i >> 1) - 0.5) * 2.0 * texel;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z - bias));
    }
    return lit * 0.25;
}

// A soft shoulder above 0.8: bright sun on a pale surface keeps its colour instead of
// clipping to a flat white-yellow.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + over / (1.0 + over * 5.0);
}

vec3 Ambient(vec3 n) {
    return mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
}

// Sand, grass and floors: a faint grain and broad patches, so a wide flat ground shows that
// the camera moves over it.
vec3 Grain(vec3 base, vec3 n) {
    if (n.y < 0.8) return base;
    float patches = Fbm(vWorld.xz * 0.3 + vec2(vWorld.y * 0.7));
    return base * (0.9 + patches * 0.12);
}

// Light from the point lights: a soft falloff to nothing at each one's range, no shadow.
vec3 PointLit(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i] - vWorld;
        float reach = clamp(1.0 - length(d) / uPointRange[i], 0.0, 1.0);
        float facing = 0.35 + 0.65 * max(dot(n, normalize(d)), 0.0);
        sum += uPointColor[i] * reach * reach * facing;
    }
    return sum;
}

vec3 Toon(vec3 base, vec3 n) {
    float d = max(dot(n, uLightDir), 0.0) * Shadow(n);
    // Two steps with a narrow ramp: the toon look without stair-stepped aliasing.
    float band = 0.22 * smoothstep(0.04, 0.1, d) + 0.5 * smoothstep(0.42, 0.5, d);
    vec3 v = normalize(uCameraPos - vWorld);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.25;
    return Shoulder(Grain(base, n) * (Ambient(n) + uLightColor * band + PointLit(n)) +
                    rim * uLightColor * band);
}

vec4 Water(vec3 n) {
    // Two layers of ripples drifting across each other, so no grid shows through the noise.
    vec2 p = vWorld.xz;
    float a = Fbm(p * 0.45 + vec2(uTime * 0.18, uTime * 0.1));
    float b = Fbm(mat2(0.8, -0.6, 0.6, 0.8) * p * 0.8 - vec2(uTime * 0.15, -uTime * 0.22));
    float ripple = a * 0.65 + b * 0.35;
    vec3 wn = normalize(n + vec3(a - 0.5, 0, b - 0.5) * 0.6);
    vec3 v = normalize(uCameraPos - vWorld);
    float fresnel = pow(1.0 - max(dot(wn, v), 0.0), 4.0);
    vec3 h = normalize(uLightDir + v);
    float specular = pow(max(dot(wn, h), 0.0), 120.0) * 1.4;
    vec3 deep = vColor.rgb * 0.6, shallow = vColor.rgb * 1.15 + vec3(0.02, 0.1, 0.1);
    vec3 c = mix(deep, shallow, smoothstep(0.25, 0.8, ripple)) *
             (uSkyAmbient + uLightColor * 0.55 * Shadow(n) + PointLit(n));
    float crest = smoothstep(0.78, 0.86, ripple) * 0.18;
    return vec4(Shoulder(c + (fresnel * 0.3 + crest) * vec3(0.85, 0.95, 1.0)) +
                    specular * uLightColor,
                1.0);
}

void main() {
    if (uKind == kOutline) {
        fragColor = vec4(vColor.rgb * 0.12 + vec3(0.03, 0.025, 0.05), 1.0);  // a dark ink of the part
        return;
    }
    vec3 n = normalize(vNormal);
    vec4 c = vColor;
    if (uKind == kDissolve) {
        float edge = Noise(vLocal * 6.0) - vParams.x;
        if (edge < 0.0) discard;
        c.rgb = Toon(c.rgb, n) + (edge < 0.06 ? vec3(1.0, 0.45, 0.1) * 2.0 : vec3(0));
    } else if (uKind == kUnlit) {
        c.rgb = c.rgb;
    } else if (uKind == kGlow) {
        vec3 v = normalize(uCameraPos - vWorld);
        float rim = pow(1.0 - abs(dot(n, v)), 2.0);
        float strength = clamp(vParams.z, 0.0, 2.0);  // "_GlowStrength": the rim's brightness
        c = vec4(c.rgb * (0.6 + rim * (0.5 + strength)), c.a * clamp(vParams.y, 0.0, 1.0) * (0.4 + rim));
    } else if (uKind == kShield) {
        float band = smoothstep(0.12, 0.0, abs(vLocal.y - (vParams.z - 0.5)));
        // A bubble: clear in the middle, bright at its rim, where the eye looks through most.
        vec3 v = normalize(uCameraPos - vWorld);
        float rim = pow(1.0 - abs(dot(n, v)), 2.0);
        c = vec4(c.rgb + band * 0.8 + rim * 0.35,
                 clamp(c.a * (0.45 + 1.6 * rim) + band * 0.5, 0.0, 1.0));
    } else if (uKind == kWater) {
        c = Water(n);
    } else {
        c.rgb = Toon(c.rgb, n);
    }
    fragColor = vec4(mix(c.rgb + vEmission.rgb, vec3(1.0), clamp(vParams.w, 0.0, 1.0) * 0.85), c.a);
}
