def rigs():
    return []
