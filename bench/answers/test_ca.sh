# Steps of the answer benchmarks (sourced): a CA of the benchmark's own with a
# certificate for 127.0.0.1, and that CA trusted by the programs started after
# trust_test_ca, through a private mount of /etc/ssl/certs. Both need a mount
# namespace of their own (run_in_own_mounts), so that nothing outside changes.

# run_in_own_mounts "$0" args...: runs the script again in a mount namespace of
# its own (a user namespace too when not run as root), once.
run_in_own_mounts() {
    [ -n "${TD_IN_OWN_MOUNTS:-}" ] && return 0
    local own=(-m --propagation private)
    [ "$(id -u)" = 0 ] || own=(-r "${own[@]}")
    TD_IN_OWN_MOUNTS=1 exec unshare "${own[@]}" "$@"
}

# make_test_ca <folder>: ca.crt, and server.crt/server.key for 127.0.0.1 signed by it.
make_test_ca() {
    local d=$1
    mkdir -p "$d"
    (
        cd "$d"
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.crt \
            -days 2 -subj "/CN=bench answers CA" -addext "basicConstraints=critical,CA:TRUE" \
            -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
        printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n' >server.ext
        openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr \
            -subj "/CN=127.0.0.1" 2>/dev/null
        openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -out server.crt -days 2 \
            -extfile server.ext 2>/dev/null
    )
}

# trust_test_ca <pki folder> <scratch folder>: /etc/ssl/certs as it is, with the CA added.
trust_test_ca() {
    local pki=$1 certs=$2
    mkdir -p "$certs"
    cp -a /etc/ssl/certs/. "$certs/"
    cp "$pki/ca.crt" "$certs/bench_answers_ca.pem"
    ln -sf bench_answers_ca.pem "$certs/$(openssl x509 -hash -noout -in "$pki/ca.crt").0"
    mount --bind "$certs" /etc/ssl/certs
}

# start_server <kind> [size]: bench/answers/hostile_server.py on a port of its own;
# sets server (its pid) and port.
start_server() {
    rm -f "$work/port"
    python3 "$src/bench/answers/hostile_server.py" "$work/pki/server.crt" "$work/pki/server.key" "$work/port" \
        "$@" 2>>"$work/server.log" &
    server=$!
    for _ in $(seq 100); do
        [ -s "$work/port" ] && break
        sleep 0.05
    done
    port=$(cat "$work/port")
}
stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=
}

# median <file>: of the numbers in it, one a line.
median() { sort -g "$1" | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
