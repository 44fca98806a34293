using System;
using System.Collections.Generic;
using UnityEngine;

namespace Velmora.Hangar
{
    [Serializable]
    [DisallowMultipleComponent]
    public sealed class HangarView : MonoBehaviour, IHangarView
    {
        #region Fields

        [SerializeField]
        [Range(1, 8)]
        private int m_slots = 4;
        private static string s_title;
        protected readonly float m_scale = 1.5f;
        private List<string> m_names = new List<string>();

        #endregion Fields

        #region Properties

        public int Count { get; private set; }
        public string Title { get { return s_title; } }
        public float Speed { get { return m_speed; } protected set { m_speed = value; } }
        [Tooltip("Hangar slots")]
        public int Slots
        {
            get
            {
                return m_slots;
            }
            set
            {
                m_slots = Mathf.Clamp(value, 1, 8);
            }
        }
        public bool IsFull
        {
            get
            {
                Refresh();
                return m_names.Count >= m_slots;
            }
        }

        #endregion Properties

        #region Methods

        [ContextMenu("Open")]
        public void Open(string label = "Main", int floor = 0)
        {
            m_names.Add(label);
            if (floor > 0)
            {
                Debug.Log(label);
            }
        }

        protected override int Land(int runway)
        {
            return runway + m_slots;
        }

        private static void Refresh()
        {
        }

        #endregion Methods

        [Serializable]
        private class Slot
        {
            public int index;
            public string label = "free";
        }
    }
}
