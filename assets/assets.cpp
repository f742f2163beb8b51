// The pictures are compiled in as Qt resources; this library only carries them.
