def icons():
    return []
