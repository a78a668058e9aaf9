#version 330 core
// uRound: particles fade to a soft disc; lines keep their full ribbon.
in vec2 vUv;
in vec4 vColor;
uniform int uRound;
out vec4 fragColor;
void main() {
    float a = 1.0;
    if (uRound == 1) a = smoothstep(1.0, 0.6, length(vUv * 2.0 - 1.0));
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
