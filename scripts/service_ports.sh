# scripts/service_ports.sh - sourced by the services' scripts: the loopback
# ports their servers listen on.

# Something listens on 127.0.0.1:$1.
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# The first port from $1 on that nothing listens on.
free_port_from() {
    local port=$1
    while port_in_use "$port"; do port=$((port + 1)); done
    echo "$port"
}

# Waits up to ten seconds until the process $2 itself listens on port $1.
# A port found free may be taken before the server binds it (a client's
# outgoing or passive data port on a busy machine): then the server ends,
# and this fails at once, so the caller tries the next port, instead of
# taking the other program's listener for its own.
own_listener_up() {
    local port=$1 pid=$2 tries
    for ((tries = 0; tries < 100; ++tries)); do
        ss -Hltnp "sport = :$port" 2>/dev/null | grep -q "pid=$pid," && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
