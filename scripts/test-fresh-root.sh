#!/usr/bin/env bash
# The fresh-machine leg of the test command: the README's test command's
# install step, the formatting check and the dev build with its tests, in
# minimal Debian roots (debootstrap --variant=minbase) that have nothing
# else installed: Debian 12 (bookworm) and Debian 13 (trixie), side by side.
#
#   bash scripts/test-fresh-root.sh [release ...]   (default: bookworm trixie)
#
# The roots come from the mirror this machine's apt uses. Each release's
# bare root is kept as a tarball in build/fresh-root, and the packages apt
# downloads into it are kept there too, so that a second run downloads
# nothing; the root itself is made anew from the tarball every run. The
# sources go in as the clone has them (tracked and untracked files, without
# build/ and what .gitignore names). Each root is bounded by
# NRF_FRESH_ROOT_TIMEOUT seconds (default 2400) and builds with
# NRF_FRESH_ROOT_JOBS jobs (default: half the cores each). NRF_FRESH_ROOT_LEGS
# names the test command's legs run inside (default: format dev). Needs root
# (through sudo when not run as root) and the network.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
source scripts/deps.sh
nrf_install_missing debootstrap git

# debootstrap, mount and chroot need root; as the install step does, the
# leg asks sudo for it.
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=NRF_FRESH_ROOT_TIMEOUT,NRF_FRESH_ROOT_JOBS,NRF_FRESH_ROOT_LEGS,NRF_FUZZ_SECONDS \
    bash "$src/scripts/test-fresh-root.sh" "$@"
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
cache=$src/build/fresh-root
mkdir -p "$cache"
jobs=${NRF_FRESH_ROOT_JOBS:-$((($(nproc) + 1) / 2))}
limit=${NRF_FRESH_ROOT_TIMEOUT:-2400}

# The first Debian mirror in this machine's apt sources (one-line or deb822).
mirror_of() {  # suite suffix: "" or "-security"
    local want=$1
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n -e 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' -e 's/^URIs: *\([^ ]*\).*/\1/p' |
        grep -E "/debian$want/?\$" | head -n 1 || true
}
mirror=$(mirror_of "")
security=$(mirror_of "-security")
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}
echo "fresh roots from $mirror (security: $security), ${releases[*]}, $jobs jobs each, at most $limit s each"

# The clone as a tar stream: what git knows of, without build/.
clone_tar() {
    if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$src" ls-files -z --cached --others --exclude-standard |
            (cd "$src" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
            tar -C "$src" --null -T - -cf -
    else
        tar -C "$src" --exclude=./build -cf - .
    fi
}

mounted=()
roots=()
# The programs still running inside a root (this script's own, started by
# its chroot), by the root they see: a root is unmounted only once they end.
inside_pids() {  # root
    local p
    for p in /proc/[0-9]*; do
        [[ $(readlink "$p/root" 2>/dev/null) == "$1" ]] && echo "${p#/proc/}"
    done
    return 0
}
cleanup() {
    local m r i
    for r in "${roots[@]}"; do
        mapfile -t left < <(inside_pids "$r")
        [ ${#left[@]} -gt 0 ] || continue
        kill -TERM "${left[@]}" 2>/dev/null || true
        sleep 2
        mapfile -t left < <(inside_pids "$r")
        [ ${#left[@]} -eq 0 ] || kill -KILL "${left[@]}" 2>/dev/null || true
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m=${mounted[i]}
        umount -R "$m" 2>/dev/null || umount -R -l "$m" 2>/dev/null || true
    done
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Makes the root of one release, ready for chroot; its mounts go on
# the list that cleanup undoes.
prepare() {  # release
    local release=$1 dir=$cache/$1
    local tarball=$cache/$release-minbase.tar.gz root=$dir/root
    mkdir -p "$dir/apt-archives/partial"
    if [ ! -f "$tarball" ]; then
        echo "[$release] debootstrap --variant=minbase (cached as $tarball)"
        rm -rf "$dir/bootstrap"
        debootstrap --variant=minbase "$release" "$dir/bootstrap" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
            { tail -n 20 "$dir/debootstrap.log" >&2; return 1; }
        tar -C "$dir/bootstrap" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
        rm -rf "$dir/bootstrap"
    fi
    # A root left mounted by a killed run is unmounted before it goes.
    [ -d "$root" ] && { umount -R "$root/proc" "$root/dev" "$root/var/cache/apt/archives" 2>/dev/null || true; }
    findmnt -rn -o TARGET | grep -q "^$root/" && { echo "[$release] $root is still mounted" >&2; return 1; }
    rm -rf "$root"
    mkdir -p "$root"
    tar -C "$root" -xzf "$tarball"
    roots+=("$root")
    {
        echo "deb $mirror $release main"
        echo "deb $mirror $release-updates main"
        echo "deb $security $release-security main"
    } >"$root/etc/apt/sources.list"
    rm -f "$root"/etc/apt/sources.list.d/*
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$root/src"
    clone_tar | tar -C "$root/src" -xf -
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
    mount --bind "$dir/apt-archives" "$root/var/cache/apt/archives" && mounted+=("$root/var/cache/apt/archives")
}

# What runs inside: the test command's install step, formatting and dev legs.
inside() {  # release
    timeout --kill-after=30 "$limit" chroot "$cache/$1/root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
        CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$jobs" NRF_TEST_LEGS="${NRF_FRESH_ROOT_LEGS:-format dev}" \
        ${NRF_FUZZ_SECONDS:+NRF_FUZZ_SECONDS="$NRF_FUZZ_SECONDS"} \
        bash -c 'cd /src && bash scripts/test.sh'
}

start=$SECONDS
for release in "${releases[@]}"; do
    prepare "$release"
done
pids=()
for release in "${releases[@]}"; do
    (
        s=$SECONDS
        if inside "$release" >"$cache/$release.log" 2>&1; then
            echo "[$release] passed in $((SECONDS - s)) s"
        else
            echo "[$release] FAILED after $((SECONDS - s)) s; the end of $cache/$release.log:" >&2
            tail -n 40 "$cache/$release.log" >&2
            exit 1
        fi
    ) &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
echo "== fresh roots (${releases[*]}): $((SECONDS - start)) s"
exit "$status"
