#!/bin/sh
# Films the finished colony for the popup that offers Mars. Needs ffmpeg. Usage: preview.sh PATH/TO/globaris-drive
set -eu
assets=$(dirname "$0")/../../assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "set IsSunTapped int 1"
    echo "set IsMarsUnlocked int 1"
    echo "set LastPlanetActive int 3"
    sed -n 's/.* ElementName="\([A-Za-z]*\)".*/set SubElementIndex\1 int 3/p' "$assets"/data/mars2/*.xml
    echo "wait 6"
    echo "call Hud.SetActive(false)"
    # One whole turn of the planet, so that the film loops.
    for frame in $(seq 100 339); do
        echo "wait 0.1"
        echo "shot $work/$frame.png"
    done
} | "$1" --home "$work/home"

ffmpeg -loglevel error -y -framerate 20 -start_number 100 -i "$work/%d.png" -vf crop=500:500:110:148 \
    -c:v libx264 -crf 30 -pix_fmt yuv420p "$assets/Planets/mars_preview.mp4"
